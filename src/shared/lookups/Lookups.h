#pragma once
// Every shared one-query look-up.
#include "shared/lookups/ChargeLookups.h"
#include "shared/lookups/ClaimId.h"
#include "shared/lookups/ClaimLookups.h"
#include "shared/lookups/DoctorLookups.h"
#include "shared/lookups/Form2Lookups.h"
#include "shared/lookups/LookupValues.h"
#include "shared/lookups/PackageLookups.h"
#include "shared/lookups/PatientLookups.h"
#include "shared/lookups/SharedHelpers.h"
