// The Spanish display texts.
#pragma once

#include "Script/Model/Localization.h"

namespace Stackfall::Content {

Model::Localization SpanishLocalization();

} // namespace Stackfall::Content
