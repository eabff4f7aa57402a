#pragma once
// A scene manager made from a template of its own (the toast manager's): SingletonScenode<T> with
// the attribute-addressed loads of OutGamePartsLoader.h.
#include "assets/OutGamePartsLoader.h"
#include "core/singletons/SingletonScenode.h"

template <class T>
class SingletionManagerLoaderBase : public SingletonScenode<T>, public OutGamePartsLoader<T> {};
