/*
 * Filters Qt's messages: one warning, known by its opening words, is dropped and the others go on
 * to the handler that was there before.
 */
#include "runtime_folder_notice.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

QtMessageHandler g_passOn = nullptr;

void DropNoRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& strMessage) {
    if (strMessage.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    // Until the install has returned, g_passOn is still null.
    if (g_passOn) g_passOn(type, context, strMessage);
    else std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, strMessage)));
}

}  // namespace

void DropRuntimeFolderNotice() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    g_passOn = qInstallMessageHandler(DropNoRuntimeFolder);
}
