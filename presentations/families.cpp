/*
 * Ties the presentation classes to their tables of lesson rows.
 */
#include "presentations/families.h"

#include "presentations/kuai/kuai.h"
#include "presentations/pin/pin.h"
#include "presentations/plain_si/plain_si.h"
#include "presentations/si/look_and_choose.h"

namespace course {

// These names also key the families' entries in their contract.cpp, so a rename has to touch both.
void addPresentationFamilies(rt::FamilyTable& families) {
    families.add<Kuai>("kuai", kuai::kRows);
    families.add<Pin>("pin", pin::kRows);
    families.add<PlainSi>("plain_si", plain_si::kRows);
    families.add<si::LookAndChoose>("si", si::kRows);
}

}  // namespace course
