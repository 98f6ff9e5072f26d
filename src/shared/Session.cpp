/*
 * Creates the program's single session on first call and shares it.
 */
#include "shared/Session.h"

namespace shared {

Session &session()
{
    static Session s;
    return s;
}

} // namespace shared
