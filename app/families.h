#pragma once
// Registers the code of every module family with the player.
void registerCourseFamilies();
