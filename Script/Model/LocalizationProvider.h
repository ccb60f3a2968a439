// The shared holder of the record in use, so that every text widget and dialog of a scene
// shows the texts of the same record.
#pragma once

#include "Script/Model/Localization.h"

#include <memory>

namespace Stackfall::Model {

struct LocalizationProvider {
    std::shared_ptr<const Localization> currentLocalization;
};

} // namespace Stackfall::Model
