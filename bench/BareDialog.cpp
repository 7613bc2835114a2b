// A bare Qt 6 Widgets program that shows one small dialog titled "Log On".
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle("Log On");
    dialog.setFixedSize(169, 110);
    auto* label = new QLabel("Enter your name to log on.", &dialog);
    label->setGeometry(4, 5, 163, 47);
    auto* edit = new QLineEdit(&dialog);
    edit->setGeometry(9, 47, 153, 21);
    auto* button = new QPushButton("&OK", &dialog);
    button->setGeometry(63, 76, 98, 27);
    return dialog.exec();
}
