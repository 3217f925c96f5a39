#pragma once
#include "platform/db/Session.h"
#include <QString>

namespace db {

// Oracle or Transact-SQL server through an ODBC data source (Qt's ODBC driver).
class OdbcSession : public Session {
public:
    OdbcSession(Engine dialect, const QString& dsn, const QString& user, const QString& password);
    ~OdbcSession() override;
    Engine engine() const override { return engine_; }
    void query(const QString& sql, const Params& params, ResultSet& out) override;
    long long execute(const QString& sql, const Params& params) override;
    void begin() override;
    void commit() override;
    void rollback() override;

private:
    Engine engine_;
    QString connection_;
};

}  // namespace db
