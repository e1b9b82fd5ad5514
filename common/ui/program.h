// What every program does at start-up, and the twips of the window designs.
#pragma once

#include <QList>

class QApplication;
class QLabel;
class QMargins;
class QScreen;
class QWidget;

namespace calc {

// 15 twips make one device-independent pixel.
constexpr int Twips(int twips) {
    return twips / 15;
}

// The design's light colours whatever the desktop's theme (UseDesignPalette);
// Qt's own Chinese texts (the "确定" of message boxes, the context menus of
// text fields), the substitutes for the Windows faces the forms name
// ("宋体", "MS Sans Serif", "Verdana") and the default Chinese UI font;
// what screen readers need beyond Qt (InstallAccessibility); a modal box
// kept in sight of the windows it blocks (InstallModalGuard).
void SetUpProgram(QApplication& app);

// What every form needs after its generated set-up: the design fonts below
// and its pictures at the screen's scale (LoadFormPictures). The classic
// framed windows call SetUpClassicForm, which includes this.
void SetUpForm(QWidget* form);

// Forms hold whole point sizes; a control whose design asks for a fraction
// (10.5, 14.25 pt) carries it in the dynamic property "pointSizeF", which
// this applies to the control and its children.
void ApplyDesignFonts(QWidget* form);

// Labels that size themselves to their captions. The forms hold their sizes
// in the designed face; fitting them to the face actually installed waits
// for the event loop, so that measuring text does not hold up the first
// showing of the window.
void FitLabelsToCaptions(const QList<QLabel*>& labels);

// Places a top-level window, frame and all, in the middle of the screen that
// holds the pointer. Call it before the window is first shown, so that it
// appears there without a jump.
void CentreOnScreen(QWidget* window);

// The frame the window manager will put around a top-level window not yet
// shown (left, top, right, bottom), in device-independent pixels of
// `screen`; none where no manager says so ahead (offscreen, no manager).
QMargins WindowFrameAhead(QWidget* window, const QScreen* screen);

}  // namespace calc
