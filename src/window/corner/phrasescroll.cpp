/*
 * Makes the phrase list's scroll area answer assistive technology as a plain pane, through an
 * accessibility factory of its own.
 */
#include "window/corner/phrasescroll.h"

#include <QAccessibleWidget>

namespace window {

namespace {

QAccessibleInterface *phraseScrollFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(PhraseScroll::staticMetaObject.className()) && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    return nullptr;
}

}  // namespace

PhraseScroll::PhraseScroll(QWidget *parent) : QScrollArea(parent)
{
    // A static local: the factory is installed once, however many lists are made.
    static const bool installed = (QAccessible::installFactory(phraseScrollFactory), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("elencoFrasi"));
}

}  // namespace window
