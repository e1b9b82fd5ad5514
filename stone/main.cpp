#include <QApplication>

#include "frmmain.h"
#include "program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    calc::SetUpProgram(app);

    stone::frmmain window;
    calc::CentreOnScreen(&window);
    window.show();
    return app.exec();
}
