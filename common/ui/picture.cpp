#include "picture.h"

#include <QFile>
#include <QGuiApplication>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace calc {

QPixmap Picture(const QString& path) {
    return PictureAt(path, qApp ? qApp->devicePixelRatio() : 1.0);
}

QPixmap PictureAt(const QString& path, qreal deviceRatio) {
    if (deviceRatio > 1.0 && path.endsWith(QLatin1String(".png"))) {
        QString twice = path;
        twice.insert(twice.size() - 4, QLatin1String("@2x"));
        if (QFile::exists(twice)) {
            QPixmap sharp(twice);
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    QPixmap picture(path);
    // A misspelt path in a form shows nothing: say so, so that tests catch it.
    if (picture.isNull()) qWarning("calc: no picture %s", qPrintable(path));
    return picture;
}

void LoadFormPictures(QWidget* form) {
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* w : widgets) {
        const QVariant path = w->property("picture");
        if (!path.isValid()) continue;
        const char* target =
            w->metaObject()->indexOfProperty("Picture") >= 0 ? "Picture" : "pixmap";
        w->setProperty(target, Picture(path.toString()));
    }
}

}  // namespace calc
