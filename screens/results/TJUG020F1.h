#pragma once
// Judgement status: received or completed visits of a period with their
// findings, optionally those with findings of one class; exported to Excel.
#include <QWidget>
#include <memory>

namespace Ui {
class TJUG020F1;
}
class StringGrid;

class TJUG020F1 : public QWidget {
    Q_OBJECT
public:
    explicit TJUG020F1(QWidget* parent = nullptr);
    ~TJUG020F1() override;

    // Columns of the judgement list; from 20 on hidden: the visit key, ORDDAT, ORDSEQ, JUGDOT, JUGDAT.
    enum JudgementColumn {
        JgNumber, JgOrddat, JgPatnum, JgPatnme, JgResno, JgSex, JgAge, JgCodes, JgFindings, JgPkgnme, JgCustnm,
        JgSbk, JgTyp, JgKnd, JgSeq, ShownColumns, JgExmdat = 20, JgExmsbk, JgExmtyp, JgExmknd, JgExmseq,
        JgKeyOrddat, JgOrdseq, JgJugdot, JgJugdat, JudgementColumns
    };

public slots:
    void bbt_SelectClick();
    void bbt_excelClick();
    void bbt_cstClick();
    void bbt_patClick();

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TJUG020F1> ui;
    StringGrid* grid_ = nullptr;
};
