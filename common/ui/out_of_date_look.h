// How a result marked out of date looks. Its font is struck out, which is
// what screen readers and the copy read; on screen the digits must stay
// readable, so the text is greyed and the strike is a thin muted line drawn
// behind the glyphs, which covers none of their strokes (a struck-out 195
// still reads 195, not 185).
#pragma once

class QWidget;

namespace calc {

// Shows or clears the look on a line edit, a plain text box or a label; any
// other control only gets the font's strike-out (a control that draws the
// mark its own way leaves it off its digits).
void ShowOutOfDate(QWidget* field, bool outOfDate);

}  // namespace calc
