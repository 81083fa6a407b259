#pragma once

// Every kind of element that a layout can hold.
#include "platform/ui/button.h"
#include "platform/ui/component.h"
#include "platform/ui/graph.h"
#include "platform/ui/image.h"
#include "platform/ui/list.h"
#include "platform/ui/loader.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_input.h"
