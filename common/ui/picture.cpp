#include "picture.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QMetaObject>
#include <QVariant>
#include <QWidget>

namespace calc {

namespace {

// Read by the file's suffix alone. Asked to find the reader itself, Qt first
// asks every image plugin whether it reads the file (SVG, JPEG, GIF, ICO),
// loading them and their libraries into a program whose pictures are all
// PNG, which Qt reads itself.
QPixmap ReadBySuffix(const QString& path) {
    if (!QFile::exists(path)) return QPixmap();
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap Picture(const QString& path) {
    return PictureAt(path, qApp ? qApp->devicePixelRatio() : 1.0);
}

QPixmap PictureAt(const QString& path, qreal deviceRatio) {
    if (deviceRatio > 1.0 && path.endsWith(QLatin1String(".png"))) {
        QString twice = path;
        twice.insert(twice.size() - 4, QLatin1String("@2x"));
        if (QFile::exists(twice)) {
            QPixmap sharp = ReadBySuffix(twice);
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    QPixmap picture = ReadBySuffix(path);
    // A misspelt path in a form shows nothing: say so, so that tests catch it.
    if (picture.isNull()) qWarning("calc: no picture %s", qPrintable(path));
    return picture;
}

void LoadFormPictures(QWidget* form) {
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    const QVariant icon = form->property("windowIconPicture");
    if (icon.isValid()) form->setWindowIcon(QIcon(Picture(icon.toString())));
    for (QWidget* w : widgets) {
        const QVariant path = w->property("picture");
        if (!path.isValid()) continue;
        const char* target =
            w->metaObject()->indexOfProperty("Picture") >= 0 ? "Picture" : "pixmap";
        w->setProperty(target, Picture(path.toString()));
    }
}

}  // namespace calc
