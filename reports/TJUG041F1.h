#pragma once
// The print holder of the life-transition prescription sheets, opened by form
// name ("JUG041F1") from the judgement screen. Its exec() fills and outputs the
// sheet its properties name and shows nothing of its own:
//   anstyp ("1".."5"), blank (the form only), orddat, patnme, sextyp, doctor
//   (the judging doctor's code), preview, controls (the tab's controls by name:
//   an int a radio item, a bool a box, a text an edit or memo).
// Afterwards "summary" holds the output's outcome.
#include <QDialog>

class TJUG041F1 : public QDialog {
    Q_OBJECT
public:
    explicit TJUG041F1(QWidget* parent = nullptr);
    int exec() override;
};
