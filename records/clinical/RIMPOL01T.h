#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Questionnaire sheets of the special examination IMPOL01T: one row per visit,
// examination date ORDDAT and sheet type ORDTYP (the viewer reads "1"). Fourteen
// groups, one per harmful agent: the head column holds one character per item ("Y"
// or "1" marks it present), the item columns after it the text entered beside each
// item; QUES12 and QUES15 the substance names of the groups of QUE120 and QUE150.
// The system reads and deletes sheets; it writes none.
// clang-format off
#define IMPOL01T_COLUMNS(X)                                                                                               \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8) X(ORDTYP, T2)     \
    X(QUE000, T30) X(QUE001, T100) X(QUE002, T100) X(QUE003, T100) X(QUE004, T100) X(QUE005, T100)                         \
    X(QUE006, T100) X(QUE007, T100) X(QUE010, T30) X(QUE011, T100) X(QUE012, T100) X(QUE013, T100)                         \
    X(QUE014, T100) X(QUE015, T100) X(QUE016, T100) X(QUE017, T100) X(QUE018, T100) X(QUE019, T100)                        \
    X(QUE020, T100) X(QUE021, T100) X(QUE030, T30) X(QUE031, T100) X(QUE032, T100) X(QUE033, T100)                         \
    X(QUE034, T100) X(QUE035, T100) X(QUE036, T100) X(QUE037, T100) X(QUE040, T30) X(QUE041, T100)                         \
    X(QUE042, T100) X(QUE043, T100) X(QUE044, T100) X(QUE045, T100) X(QUE046, T100) X(QUE047, T100)                        \
    X(QUE048, T100) X(QUE049, T100) X(QUE050, T100) X(QUE051, T100) X(QUE052, T100) X(QUE053, T100)                        \
    X(QUE054, T100) X(QUE055, T100) X(QUE056, T100) X(QUE057, T100) X(QUE058, T100) X(QUE059, T100)                        \
    X(QUE060, T100) X(QUE061, T100) X(QUE070, T30) X(QUE071, T100) X(QUE072, T100) X(QUE073, T100)                         \
    X(QUE074, T100) X(QUE075, T100) X(QUE076, T100) X(QUE077, T100) X(QUE078, T100) X(QUE079, T100)                        \
    X(QUE080, T100) X(QUE081, T100) X(QUE090, T30) X(QUE091, T100) X(QUE092, T100) X(QUE093, T100)                         \
    X(QUE094, T100) X(QUE095, T100) X(QUE096, T100) X(QUE097, T100) X(QUE098, T100) X(QUE099, T100)                        \
    X(QUE110, T30) X(QUE111, T100) X(QUE112, T100) X(QUE113, T100) X(QUE114, T100) X(QUE115, T100)                         \
    X(QUE116, T100) X(QUE117, T100) X(QUES12, T100) X(QUE120, T30) X(QUE121, T100) X(QUE122, T100)                         \
    X(QUE123, T100) X(QUE124, T100) X(QUE125, T100) X(QUE126, T100) X(QUE127, T100) X(QUE128, T100)                        \
    X(QUE129, T100) X(QUE130, T100) X(QUE131, T100) X(QUE132, T100) X(QUE133, T100) X(QUE134, T100)                        \
    X(QUE135, T100) X(QUE136, T100) X(QUE137, T100) X(QUE138, T100) X(QUE139, T100) X(QUES15, T100)                        \
    X(QUE150, T30) X(QUE151, T100) X(QUE152, T100) X(QUE153, T100) X(QUE154, T100) X(QUE155, T100)                         \
    X(QUE156, T100) X(QUE157, T100) X(QUE158, T100) X(QUE159, T100) X(QUE160, T100) X(QUE161, T100)                        \
    X(QUE162, T100) X(QUE163, T100) X(QUE164, T100) X(QUE165, T100) X(QUE166, T100) X(QUE167, T100)                        \
    X(QUE168, T100) X(QUE169, T100) X(QUE170, T100) X(QUE171, T100) X(QUE180, T30) X(QUE181, T100)                         \
    X(QUE182, T100) X(QUE183, T100) X(QUE184, T100) X(QUE185, T100) X(QUE186, T100) X(QUE187, T100)                        \
    X(QUE188, T100) X(QUE190, T30) X(QUE191, T100) X(QUE192, T100) X(QUE193, T100) X(QUE194, T100)                         \
    X(QUE195, T100) X(QUE196, T100) X(QUE197, T100) X(QUE198, T100) X(QUE200, T30) X(QUE201, T100)                         \
    X(QUE202, T100) X(QUE203, T100) X(QUE204, T100) X(QUE205, T100) X(QUE206, T100) X(QUE207, T100)                        \
    X(QUE208, T100) X(QUE210, T30) X(QUE211, T100) X(QUE212, T100) X(QUE213, T100) X(QUE214, T100)                         \
    X(QUE215, T100) X(QUE216, T100) X(QUE217, T100) X(QUE218, T100) X(QUE219, T100) X(QUE220, T100)                        \
    X(QUE221, T100) X(QUE230, T30) X(QUE231, T100) X(QUE232, T100) X(QUE233, T100) X(QUE234, T100)                         \
    X(QUE235, T100) X(QUE236, T100) X(QUE237, T100) X(QUE238, T100) X(QUE239, T100) X(QUE240, T100)
// clang-format on
QVS_DECLARE_TABLE(IMPOL01T, IMPOL01T_COLUMNS);

class RIMPOL01T : public IMPOL01TRecord {
public:
    int SelectByKey(const VisitDay& day, const QString& ORDTYP);
    // The visit's sheets; an empty ORDDAT deletes every examination date, an empty
    // ORDTYP every type. Place "DN".
    int Delete(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
};
