// The classes that can be made by name as soon as the library is loaded.
#include "appframework/popup/popup_mediator.h"
#include "appframework/samples/moods.h"
#include "appframework/samples/tea.h"

namespace vostrel {

template class Register<PopupEventData>;
template class Register<AbstractPopupMediator>;
template class Register<QXEventMap>;
template class Register<DrinkModel>;
template class Register<PreparDrinkCommand>;
template class Register<DrinkTeaCommand>;
template class Register<TestGuestMediator>;
template class Register<CommandSad>;
template class Register<CommandHappyAndSad>;

}  // namespace vostrel
