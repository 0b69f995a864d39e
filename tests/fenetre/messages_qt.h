// The Qt suites' message handler: the offscreen platform warns at every show of a fixed-size
// window ("does not support propagateSizeHints()"); that line alone is dropped.
#pragma once

#include <QString>
#include <QtGlobal>

inline QtMessageHandler gestionnaire_qt = nullptr;

inline void filtrer_messages(QtMsgType type, const QMessageLogContext& contexte, const QString& message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    gestionnaire_qt(type, contexte, message);
}

inline void installer_filtre_messages()
{
    gestionnaire_qt = qInstallMessageHandler(filtrer_messages);
}
