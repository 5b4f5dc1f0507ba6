#include "app/families.h"

#include "host/register.h"

void registerCourseFamilies() {
    registerHostFamilies();
}
