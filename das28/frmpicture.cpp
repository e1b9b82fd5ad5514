#include "frmpicture.h"

#include "classic_form.h"
#include "program.h"
#include "ui_frmpicture.h"

namespace das28 {

FrmPicture::FrmPicture(QWidget* owner)
    // A dialog frame owned by the main window stays off the task bar.
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::frmpicture>()) {
    ui->setupUi(this);
    calc::SetUpForm(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    calc::CloseOnEscape(this);
}

FrmPicture::~FrmPicture() = default;

}  // namespace das28
