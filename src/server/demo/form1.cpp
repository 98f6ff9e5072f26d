// Sample data (clearly marked as such) for claim form 1 and the claim doctors: the admitting
// PhilHealth types and a nurse's note on the doctors' fees.
#include "server/Database.h"

namespace {

void seedAdmittingTypes(db::Connection &c, const server::SampleOptions &)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Medicare..tbAdmPHICTable")).toInt() > 0)
        return;
    struct Type {
        const char *code, *description;
        bool member;
        int sequence;
    };
    const Type types[] = {{"M", "MEMBER (SAMPLE)", true, 1},          {"S", "SPOUSE / DEPENDENT (SAMPLE)", false, 2},
                          {"C", "CHILD / DEPENDENT (SAMPLE)", false, 3}, {"P", "PARENT / DEPENDENT (SAMPLE)", false, 4},
                          {"NP", "NON-PHIC (SAMPLE)", false, 5}};
    for (const Type &t : types)
        c.execute(QStringLiteral("INSERT INTO Medicare..tbAdmPHICTable (PHICCode, PHICDescription, Member, status, Sequence) VALUES (?, ?, ?, '1', ?)"),
                  {QString::fromLatin1(t.code), QString::fromLatin1(t.description), t.member ? 1 : 0, t.sequence});
}

const server::SeedRegistrar kAdmittingTypes(450, "sample admitting PhilHealth types", &seedAdmittingTypes);

} // namespace
