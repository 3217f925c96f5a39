#pragma once
// The health-risk-appraisal risk-code screen: the risk bands of one disease
// group, added under the next number of their factor, changed and deleted.
#include <QWidget>

class QButtonGroup;

namespace Ui {
class TIMA140F1;
}

class TIMA140F1 : public QWidget {
    Q_OBJECT
public:
    // The risk-factor list (AdvStringGrid1): eight shown, then the record's values.
    enum ListCol {
        LstNumber = 0, LstDisease = 1, LstName = 2, LstValue1 = 3, LstType = 4, LstRange1 = 5, LstRange2 = 6,
        LstRemark = 7, LstGrpcod = 10, LstHracod = 11, LstHraseq = 12, LstHratyp = 13, LstValue2 = 14,
        LstValue3 = 15, LstValue4 = 16, LstValue5 = 17, LstColumns = 18
    };

    explicit TIMA140F1(QWidget* parent = nullptr);
    ~TIMA140F1() override;

public slots:
    void FormShow();
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void cbx_hracodChange();
    void bbt_insertClick();
    void bbt_updateClick();
    void bbt_deleteClick();
    void bbt_converClick();

protected:

private:
    void ClearEdits();
    void LoadCodeLists();
    // Shows the types of the pair in rg_hratyp; false (and disabled) for none.
    bool SetTypeChoice(const QString& group, const QString& factor);
    void ChooseType(int index);
    // The type to store for the pair: the chosen item's number, "0" for none.
    QString ChosenType(const QString& group, const QString& factor) const;
    QString group() const;
    bool rowChosen() const;
    void say(const QString& text);

    Ui::TIMA140F1* ui;
    QButtonGroup* grptyp_;
    QButtonGroup* hratyp_;
};
