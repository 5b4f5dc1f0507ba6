#include "app/families.h"

void registerCourseFamilies() {}
