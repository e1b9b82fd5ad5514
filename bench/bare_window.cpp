// The reference for the start-up benchmark: a bare Qt window with three
// ordinary controls, started the way the programs start.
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
    auto* label = new QLabel("Label", &window);
    label->move(20, 20);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(20, 60, 200, 25);
    auto* button = new QPushButton("Button", &window);
    button->move(20, 110);
    window.show();
    return app.exec();
}
