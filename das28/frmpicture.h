// The joints explanation window: which 28 joints count, as a note and a picture.
#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class frmpicture;
}

namespace das28 {

class FrmPicture : public QWidget {
    Q_OBJECT

  public:
    explicit FrmPicture(QWidget* owner);
    ~FrmPicture() override;

  private:
    std::unique_ptr<Ui::frmpicture> ui;
};

}  // namespace das28
