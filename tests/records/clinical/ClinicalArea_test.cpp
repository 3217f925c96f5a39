#include <gtest/gtest.h>
#include "platform/db/Schema.h"

// The clinical record tables are declared and rendered for every engine.
TEST(ClinicalArea, DeclaredTablesRenderForEveryEngine)
{
    for (const db::Table* t : db::Schema::tables())
        for (db::Engine e : {db::Engine::SQLite, db::Engine::PostgreSQL, db::Engine::Oracle, db::Engine::TSql})
            EXPECT_TRUE(t->createStatement(e).startsWith("CREATE TABLE " + t->name())) << t->name().toStdString();
}
