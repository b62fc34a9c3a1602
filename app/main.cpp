#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel window("RV-5");
    window.setWindowTitle("RV-5");
    window.show();
    return application.exec();
}
