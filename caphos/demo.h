// The main window of Mirobel: the calcium-phosphorus product with its gauge,
// and the albumin-corrected calcium, on a window drawn by its skin.
#pragma once

#include <QWidget>
#include <memory>

namespace calc {
class ResultMarks;
}

namespace Ui {
class Demo;
}

namespace caphos {

class Demo : public QWidget {
    Q_OBJECT

  public:
    explicit Demo(QWidget* parent = nullptr);
    ~Demo() override;

  private:
    void CmdMultiply_Click();  // the product and the gauge
    void CmdCorrect_Click();   // corrected calcium
    void CmdEquals_Click();    // corrected calcium, the same routine
    void CmdAbout_Click();
    void SkinFrame_Click();  // a click on the skin's own surface

    std::unique_ptr<Ui::Demo> ui;
    calc::ResultMarks* marks;  // results whose inputs have changed
};

}  // namespace caphos
