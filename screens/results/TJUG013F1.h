#pragma once
// The automatic judgement dialog: reads its filter, asks before it throws the old
// judgement away and runs judge::RunAutoJudgement with its progress in the bar
// and the status bar. Opened from the menu (as an MDI child) and created by the
// manual judgement screen, which fills the controls and the properties p_knd,
// p_seq and p_run, then calls bbt_SelectClick and bbt_ExitClick without showing it.
#include <QDialog>
#include <memory>
#include "screens/results/AutoJudgement.h"

namespace Ui {
class TJUG013F1;
}
class QButtonGroup;
class QComboBox;

class TJUG013F1 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString p_knd MEMBER p_knd)
    Q_PROPERTY(QString p_seq MEMBER p_seq)
    Q_PROPERTY(QString p_run MEMBER p_run)
    // The main window's name for the run number.
    Q_PROPERTY(QString RunNumber MEMBER p_run)
public:
    explicit TJUG013F1(QWidget* parent = nullptr);
    ~TJUG013F1() override;

    QString p_knd;  // kind when the kind combo gives none
    QString p_seq;  // round when the round combo gives none
    QString p_run;  // "1": ask before the run

public slots:
    void bbt_SelectClick();
    void bbt_ExitClick();
    void bbt_converClick();
    void bbt_cstClick();
    void bbt_patClick();
    void Panel1DblClick();
    void Panel3Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void LoadCodeCombos();
    // The filter of the controls; the scope text of the question into scope.
    judge::Filter readFilter(QString* scope) const;
    bool confirm(const judge::Filter& f, const QString& scope);
    judge::Options runOptions();
    void finishRun(const judge::RunResult& r);

    std::unique_ptr<Ui::TJUG013F1> ui;
    QButtonGroup* rsltyp_ = nullptr;
    bool loaded_ = false;
};
