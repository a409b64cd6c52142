#include "ui/MainWindow.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Tolvo"));
    setWindowTitle(QStringLiteral("Varnok Manager"));
}
