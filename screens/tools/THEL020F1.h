#pragma once
// The message board: dated notices of six kinds (first tab) and the review
// assignments of the workplaces with their progress dates (second tab).
// The notice window opens it by form name and calls bbt_SelectClick before showing it.
#include <QWidget>
#include <memory>

namespace Ui {
class THEL020F1;
}
class QButtonGroup;
class QComboBox;

class THEL020F1 : public QWidget {
    Q_OBJECT
public:
    // The notice list (AdvStringGrid1); the key from NoteGroup on is not shown.
    enum NoticeCol {
        NoteNumber = 0, NoteStart = 1, NoteEnd = 2, NoteText = 3, NoteGroup = 4, NoteOrddat = 5, NoteOrdnum = 6,
        NoteEnddat = 7, NoteColumns = 8
    };
    // The review list (AdvStringGrid2); the overdue mark and the stored values are not shown.
    enum ReviewCol {
        RevNumber = 0, RevRound = 1, RevWorkplace = 2, RevPeriod = 3, RevRequested = 4, RevJudged = 5, RevSent = 6,
        RevDue = 7, RevDoctor1 = 8, RevDoctor2 = 9, RevClerk = 10, RevXray = 11, RevSpecial = 12, RevForm = 13,
        RevRemark = 14, RevMark = 15, RevCustcd = 16, RevExmtyp = 17, RevExmseq = 18, RevStadat = 19,
        RevEnddat = 20, RevPrndat = 21, RevXradat = 22, RevSpcdat = 23, RevExedat = 24, RevJugdat = 25,
        RevChkdat = 26, RevDoctor = 27, RevDocto2 = 28, RevUserid = 29, RevColumns = 30
    };

    explicit THEL020F1(QWidget* parent = nullptr);
    ~THEL020F1() override;

    void ClearReviewFields();
    void FillDoctorCombos();

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_excelClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid2ClickCell(int row, int col);
    void PageControl1Change();
    void bbt_custcdClick();
    void bbt_cstClick();
    void bbt_useridClick();

protected:

private:
    QString kind() const;
    void listNotices();
    void listReviews();
    bool reviewChecks();
    void status(const QString& text);
    int current(int gridNo) const;

    std::unique_ptr<Ui::THEL020F1> ui;
    QButtonGroup* memtyp_ = nullptr;
    QButtonGroup* exmtyp_ = nullptr;
    QButtonGroup* exmseq_ = nullptr;
};
