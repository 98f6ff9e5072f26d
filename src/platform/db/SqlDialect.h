#pragma once
#include <QString>

namespace db {

enum class Backend { SQLite, PostgreSQL };

// Rewrites a statement written with the hospital's SQL names for a backend:
//  - "Medicare..tbMedPatient", "Medicare.dbo.tbMedPatient" -> "Medicare.tbMedPatient" (an attached
//    SQLite database or a PostgreSQL schema of that name);
//  - "dbo.Name" -> "Name"; "[Name]" -> "Name";
//  - "IsNull(" -> "COALESCE(", "getdate()" -> the backend's local time stamp.
// Quoted text and quoted identifiers are left as they are. Values never pass through here:
// they are bound parameters.
QString translateSql(const QString &sql, Backend backend);

// The procedure or table name without its database and owner prefix and brackets:
// "Medicare..Medic_X" -> "Medic_X", "[dbo].[Medic_X]" -> "Medic_X".
QString bareName(const QString &qualifiedName);

// The database part of a qualified name ("Medicare..tbX" -> "Medicare"), or "" when none.
QString databaseOf(const QString &qualifiedName);

} // namespace db
