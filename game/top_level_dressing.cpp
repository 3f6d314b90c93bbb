/*
 * Holds one function supplied by the application and runs it once per window, remembering that in
 * a property on the window.
 */
#include "top_level_dressing.h"

#include <QVariant>
#include <QWidget>

namespace {

std::function<void(QWidget&)>& Dresser() {
    static std::function<void(QWidget&)> fnDress;
    return fnDress;
}

constexpr const char* kDressed = "orbwireDressed";

}  // namespace

void SetTopLevelDresser(std::function<void(QWidget&)> fnDress) {
    Dresser() = std::move(fnDress);
}

void DressTopLevel(QWidget& window) {
    if (!Dresser() || window.property(kDressed).toBool()) return;
    // Set first, so a nested call on the same window returns at once.
    window.setProperty(kDressed, true);
    Dresser()(window);
}
