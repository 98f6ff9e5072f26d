#include "claims/entry/form1/Form1Services.h"

namespace claims::form1 {

Form1Services &form1Services()
{
    static Form1Services s;
    return s;
}

QVector<MembershipType> membershipTypes()
{
    if (form1Services().membershipTypes)
        return form1Services().membershipTypes();
    return {{QStringLiteral("EMPLOYED - PRIVATE"), 1},  {QStringLiteral("EMPLOYED - GOVERNMENT"), 2}, {QStringLiteral("INDIVIDUALLY PAYING"), 3},
            {QStringLiteral("OVERSEAS WORKER"), 4},     {QStringLiteral("SPONSORED"), 5},             {QStringLiteral("LIFETIME MEMBER"), 6}};
}

} // namespace claims::form1
