#pragma once
// The new-examinee dialog: registers an examinee with a number from the
// counter, or corrects the examinee loaded by a search. Its mode line says
// which; "새 수진자" empties the form for a new one. The opener runs it and
// reads residentNumber() afterwards (also the property "residentNumber") to
// look the examinee up.
#include <QDialog>
#include <memory>

namespace Ui {
class TIMD011F1;
}
class QLineEdit;
class QStatusBar;

class TIMD011F1 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString residentNumber READ residentNumber)
public:
    explicit TIMD011F1(QWidget* parent = nullptr);
    ~TIMD011F1() override;

    // The resident number entered when the dialog was left; empty otherwise.
    QString residentNumber() const { return residentNumber_; }
    QStatusBar* statusBar() const;

public slots:
    void bbt_SelectClick();
    void bbt_patClick();
    void bbt_insertClick();
    void bbt_ExitClick();
    void bbt_custcdClick();
    void bbt_zipClick();
    void bbt_prognmClick();
    void me_resnoExit();
    // Number tool: shows or hides the counter of the chosen form with the highest
    // stored examinee number; bbt_patnum moves the counter forward to the typed value.
    void Panel36DblClick();
    void bbt_patnumClick();
    // An empty form for a new examinee: nothing of the one loaded stays.
    void bbt_newClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void ClearFields();
    // The mode line: registering a new examinee, or correcting the one loaded.
    void showMode();
    void LoadCombos();
    void me_resnoChange();
    // Message box, then the focus on the edit with its text selected.
    void refuse(const QString& text, QLineEdit* focus);
    void codeSearch(int kind, const QString& code1, QLineEdit* code, const std::function<void()>& fill);

    std::unique_ptr<Ui::TIMD011F1> ui;
    QString residentNumber_;
    // The resident number edit was left by a click into another control, which keeps the focus.
    bool resnoLeftByClick_ = false;
};
