#pragma once
// Requests that other hospital departments phone in about an examinee: the
// requesting department, the content and the caller, one per examinee and
// day; listed by period, workplace, examinee or only the user's own.
#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TIMD110F1;
}
class StringGrid;

class TIMD110F1 : public QWidget {
    Q_OBJECT
public:
    explicit TIMD110F1(QWidget* parent = nullptr);
    ~TIMD110F1() override;

    // Columns of the request list.
    enum RequestColumn {
        RqNumber, RqOrddat, RqPatnum, RqPatnme, RqDeptnm, RqRemark, RqCalnme, RqUsernm, RqCustnm, RequestColumns
    };

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void bbt_cstClick();
    void bbt_patClick();
    void bbt_patnumClick();
    void bbt_insertClick();
    void bbt_deleteClick();

protected:
    void FormShow();
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ClearEntryPanel();

    std::unique_ptr<Ui::TIMD110F1> ui;
    StringGrid* grid_ = nullptr;
    // The values of the listed requests the grid does not show, row 1 first.
    struct RequestRow {
        QString ORDDAT, RESNUM, CUSTCD;
    };
    std::vector<RequestRow> rows_;
};
