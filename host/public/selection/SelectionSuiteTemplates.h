#pragma once
// Forwarding an abstract selection suite's operation to the concrete suites.
//
//   ErrorCode MySuiteASB::DoIt(int16 flag) {
//       return Process(make_functor(&IMySuite::DoIt, flag), this, IID_IMYSUITE);
//   }
//
// make_functor binds an operation of the suite interface and its arguments
// (by reference) into a function object that calls it on one concrete suite.
// Process asks the abstract selection's suite integrator for the concrete
// suites that implement the interface; when there is at least one, it opens
// an unnamed command sequence for the call and calls the operation on them
// from the last to the first, stopping at the first non-zero result. It
// answers that result, or 0 when every suite answered 0 or there was none. A
// query (a bool16 result) goes through the same loop, so "true" stops it.
#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <boost/ref.hpp>

#include "commands/CmdUtils.h"
#include "object/IPMUnknown.h"
#include "object/InterfacePtr.h"
#include "selection/IIntegratorTarget.h"

typedef boost::function<int32(IPMUnknown*)> SuiteFunctor;

namespace host_selection_detail {
template <typename I, typename Bound>
SuiteFunctor Wrap(Bound bound) {
    return [bound](IPMUnknown* suite) -> int32 { return static_cast<int32>(bound(static_cast<I*>(suite))); };
}
}  // namespace host_selection_detail

template <typename I, typename R, typename... P, typename... A>
SuiteFunctor make_functor(R (I::*operation)(P...), A&... args) {
    boost::function<R(I*)> bound = boost::bind(operation, boost::placeholders::_1, boost::ref(args)...);
    return host_selection_detail::Wrap<I>(bound);
}

template <typename I, typename R, typename... P, typename... A>
SuiteFunctor make_functor(R (I::*operation)(P...) const, A&... args) {
    boost::function<R(I*)> bound = boost::bind(operation, boost::placeholders::_1, boost::ref(args)...);
    return host_selection_detail::Wrap<I>(bound);
}

inline int32 Process(const SuiteFunctor& functor, const IPMUnknown* abstractSelection, PMIID suiteIID) {
    InterfacePtr<IIntegratorTarget> integrator(abstractSelection, UseDefaultIID());
    if (!integrator || !functor) return 0;
    IIntegratorTarget::TargetSuiteCollection suites = integrator->GetTarget(suiteIID);
    if (suites.empty()) return 0;
    CmdUtils::SequenceContext sequence;
    for (auto it = suites.rbegin(); it != suites.rend(); ++it) {
        if (!*it) continue;
        int32 result = functor(it->get());
        if (result != 0) return result;
    }
    return 0;
}
