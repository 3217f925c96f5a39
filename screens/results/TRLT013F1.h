#pragma once
// Managed targets: received or judged visits of workplace examinees with a
// numeric result flagged out of range. Read only.
#include <QWidget>
#include <memory>

namespace Ui {
class TRLT013F1;
}
class StringGrid;

class TRLT013F1 : public QWidget {
    Q_OBJECT
public:
    explicit TRLT013F1(QWidget* parent = nullptr);
    ~TRLT013F1() override;

    // Columns of the target list; from 20 on hidden: the visit key, ORDDAT, STATUS, RESNO.
    enum TargetColumn {
        TgNumber, TgOrddat, TgPatnum, TgPatnme, TgJudged, TgSbk, TgTyp, TgKnd, TgSeq, TgPkgnme, TgCustnm, TgJugdat,
        ShownColumns, TgExmdat = 20, TgExmsbk, TgExmtyp, TgExmknd, TgExmseq, TgKeyOrddat, TgStatus, TgResno,
        TargetColumns
    };

public slots:
    void bbt_SelectClick();
    void bbt_cstClick();

protected:
    void FormShow();

private:
    std::unique_ptr<Ui::TRLT013F1> ui;
    StringGrid* grid_ = nullptr;
};
