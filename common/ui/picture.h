// The pictures of the assets at the screen's scale.
#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

namespace calc {

// The picture at `path` (":/tavrel/wand.png"). On a screen of more than one
// device pixel per pixel, its twice-size drawing ("wand@2x.png") when there
// is one, so that it stays sharp; either way it covers the same place. A
// path that names no picture gives a null picture and a warning.
QPixmap Picture(const QString& path);

// The same for a given number of device pixels per pixel.
QPixmap PictureAt(const QString& path, qreal deviceRatio);

// Forms name their pictures in the dynamic property "picture" (a resource
// path): this loads each at the screen's scale into the control's own
// picture property ("Picture" where it has one, else "pixmap"); the form's
// own "windowIconPicture" becomes its window icon.
void LoadFormPictures(QWidget* form);

}  // namespace calc
