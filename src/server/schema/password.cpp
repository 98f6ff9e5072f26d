// The suite's user tables (Password): the sign-in dialog checks users stored with salted
// password hashes; rights come from the departments each employee works in.
#include "platform/db/Schema.h"

namespace {

using db::schema::Type;
QString s(const char *t) { return QString::fromLatin1(t); }

const db::schema::Registrar kTables{
    {s("Password"), s("tbpasswordmain"),
     {{s("EmployeeId"), Type::Text},
      {s("LastName"), Type::Text},
      {s("FirstName"), Type::Text},
      {s("MiddleName"), Type::Text},
      {s("departmentid"), Type::Text},
      {s("Right_Code1"), Type::Text},
      {s("Right_Code2"), Type::Text},
      {s("PasswordHash"), Type::Text},
      {s("PasswordSalt"), Type::Text},
      {s("PasswordRounds"), Type::Int, 0},
      {s("Active"), Type::Bool, 1}},
     {s("EmployeeId")},
     {},
     {}},
    {s("Password"), s("tbPasswordMaster"),
     {{s("EmployeeID"), Type::Text},
      {s("DepartmentID"), Type::Text},
      {s("Initial"), Type::Text},
      {s("Rights"), Type::Text},
      {s("UserSettings"), Type::Bool, 0}},
     {s("EmployeeID"), s("DepartmentID")},
     {},
     {}},
};

} // namespace
