#include "platform/style.h"

#include <QApplication>
#include <QStyleFactory>

namespace platform {

void applyStyle(QApplication &application)
{
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace platform
