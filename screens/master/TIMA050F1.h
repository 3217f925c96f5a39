#pragma once
// The examinees: the list of a workplace or of one person, the edit panel that
// saves (a new examinee numbered from the counter "PNO"), updates, re-keys and
// deletes, the examinee script, and on the administrator's tab the import of
// employee and insurance numbers.
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TIMA050F1;
}
class QButtonGroup;
class QLineEdit;
class StringGrid;

class TIMA050F1 : public QWidget {
    Q_OBJECT
public:
    // The examinee list (AdvStringGrid1): 22 shown, then the row's stored values.
    enum ListCol {
        LstNumber = 0, LstPatnum = 1, LstName = 2, LstResnoShown = 3, LstSex = 4, LstAge = 5, LstInsuno = 6,
        LstPhone = 7, LstMobile = 8, LstWorkplace = 9, LstBirth = 10, LstEmpnum = 11, LstDept = 12,
        LstWorkPhone = 13, LstWorkFax = 14, LstJoined = 15, LstMoved = 16, LstEmail = 17, LstZip = 18,
        LstAddress = 19, LstAddress2 = 20, LstProcess = 21, LstResno = 25, LstBitdat = 26, LstCustcd = 27,
        LstIpsadt = 28, LstJnipdt = 29, LstZipcod = 30, LstJobtyp = 31, LstClass1 = 32, LstClass2 = 33,
        LstClass3 = 34, LstPocket = 35, LstJikjcd = 36, LstJikjnm = 37, LstProgcd = 38, LstColumns = 39
    };
    // The number file's lines (AdvStringGrid2), with the mark of a checked line.
    enum ImportCol {
        ImpResno = 0, ImpEmpnum = 1, ImpName = 2, ImpPatnum = 3, ImpInsuno = 4, ImpMark = 9, ImpColumns = 10
    };

    explicit TIMA050F1(QWidget* parent = nullptr);
    ~TIMA050F1() override;

    // The file the import opens; the open dialog unless a test puts its own.
    using FileChooser = std::function<QString(QWidget* parent)>;
    static void setFileChooser(FileChooser chooser);

    void ClearEdits();
    void LoadCodeLists();

public slots:
    void FormShow();
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_patClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void me_resnoChange();
    void me_resno2Change();
    bool me_resnoExit();
    bool me_resno2Exit();
    void bbt_conver2Click();
    void bbt_cstClick();
    void bbt_zipcodClick();
    void bbt_custcdClick();
    void bbt_jikjcdClick();
    void bbt_prognmClick();
    void bbt_filopnClick();
    void bbt_searchClick();
    void FlatButton1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void listAgain();
    void status(const QString& text);
    void refuse(const QString& text, QWidget* focus);
    void deriveBirthDate(const QLineEdit* edit);
    bool checkResidentNumber(QLineEdit* edit);
    void codeSearch(int kind, const QString& code1, QLineEdit* code, const std::function<void()>& fill);
    void findInList();
    int importLines() const;  // data lines of the import grid

    std::unique_ptr<Ui::TIMA050F1> ui;
    QButtonGroup* jobtyp_;
    QButtonGroup* pocket_;
};
