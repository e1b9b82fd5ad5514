#include "remind.h"

#include <QMessageBox>

namespace calc {
namespace {
RemindHook& Hook() {
    static RemindHook hook;
    return hook;
}
}  // namespace

void SetRemindHook(RemindHook hook) {
    Hook() = std::move(hook);
}

void Remind(const QString& text) {
    if (Hook()) {
        Hook()(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("提醒"), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace calc
