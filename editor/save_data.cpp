/*
 * Defines the shared pointer to the map in memory, null at start.
 */
#include "editor/save_data.hpp"

std::shared_ptr<SaveData> SaveData::current;
