#include "static_text.h"

#include <QPainter>

namespace {

// Walks the tab-separated pieces of one line, each with the x it starts at.
template <typename PieceAction>
int ForEachPiece(const QFontMetrics& fm, QStringView line, PieceAction&& onPiece) {
    const int nTabStop = 8 * fm.averageCharWidth();
    int x = 0;
    bool bFirst = true;
    for (QStringView piece : line.split(QLatin1Char('\t'))) {
        if (!bFirst) x = (x / nTabStop + 1) * nTabStop;
        bFirst = false;
        const QString strPiece = piece.toString();
        onPiece(x, strPiece);
        x += fm.horizontalAdvance(strPiece);
    }
    return x;
}

int LineWidth(const QFontMetrics& fm, QStringView line) {
    return ForEachPiece(fm, line, [](int, const QString&) {});
}

// How much of the text goes on its first line: up to the end of the last
// whole word that fits in nWidth, or the first word alone when even that
// does not fit. Words are separated by blanks.
qsizetype FirstLineLength(const QFontMetrics& fm, QStringView text, int nWidth) {
    qsizetype nLength = -1;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        const bool bWordEnds = i == text.size() || (text[i] == u' ' && text[i - 1] != u' ');
        if (!bWordEnds) continue;
        if (nLength >= 0 && LineWidth(fm, text.left(i)) > nWidth) break;
        nLength = i;
    }
    return nLength < 0 ? text.size() : nLength;
}

QStringView SkipBlanks(QStringView text) {
    while (!text.isEmpty() && text.front() == u' ') text = text.mid(1);
    return text;
}

// Walks the lines the text is laid out in at nWidth, each with the y it
// starts at, while onLine says go on.
template <typename LineAction>
void ForEachLine(const QFontMetrics& fm, const QString& strText, int nWidth, LineAction&& onLine) {
    int y = 0;
    for (QStringView paragraph : QStringView(strText).split(QLatin1Char('\n'))) {
        QStringView rest = paragraph;
        do {
            const qsizetype nLength = FirstLineLength(fm, rest, nWidth);
            if (!onLine(y, rest.left(nLength))) return;
            y += fm.height();
            rest = SkipBlanks(rest.mid(nLength));
        } while (!rest.isEmpty());
    }
}

}  // namespace

StaticText::StaticText(const QString& strText, QWidget* pParent) : QLabel(pParent) {
    setTextFormat(Qt::PlainText);
    setText(strText);
}

void StaticText::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.setPen(palette().color(foregroundRole()));
    const QFontMetrics fm = fontMetrics();
    ForEachLine(fm, text(), width(), [&](int y, QStringView line) {
        if (y >= height()) return false;  // below the control: cut off
        ForEachPiece(fm, line, [&](int x, const QString& strPiece) { dc.drawText(x, y + fm.ascent(), strPiece); });
        return true;
    });
}

QSize StaticText::TextSize() const {
    const QFontMetrics fm = fontMetrics();
    QSize size(0, 0);
    ForEachLine(fm, text(), width(), [&](int y, QStringView line) {
        size = size.expandedTo(QSize(LineWidth(fm, line), y + fm.height()));
        return true;
    });
    return size;
}
