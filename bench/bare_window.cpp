// The reference for the start-up benchmark: a bare Qt window with three
// ordinary controls. Their captions are Chinese, as every window of the
// programs is, so the reference pays for one Chinese face as they do.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName("BareWindow");
    window.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("标签"), &window);
    label->move(20, 20);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(20, 60, 200, 25);
    auto* button = new QPushButton(QStringLiteral("确定"), &window);
    button->move(20, 110);
    window.show();
    return app.exec();
}
