"""Every public operation of the C++ classes, by class family, as Python
reaches it: methods under their C++ names, operators as the Python special
methods that carry them. The one list the reachability test checks; keep it
in step with the public headers."""

# Operators of every vector: [], ==, !=, +, -, unary -, * and / by a scalar,
# and the compound assignments.
_VECTOR_OPERATORS = [
    "__getitem__", "__setitem__", "__eq__", "__ne__", "__add__", "__sub__", "__neg__",
    "__mul__", "__rmul__", "__truediv__", "__iadd__", "__isub__", "__imul__", "__itruediv__",
]
_VECTOR = ["set", "getValue", "dot", "length", "sqrLength", "normalize", "equals", "print",
           "divideSignature"] + _VECTOR_OPERATORS

# Families with one class per precision: the suffix f or d is appended.
FLOAT_FAMILIES = {
    "SbVec3": _VECTOR + ["cross", "closestAxis", "setBarycentric", "fromPlanes"],
    "SbVec4": _VECTOR + ["negate", "project"],
    "SbMat44": [
        # storage and element access: set/get/operator=, [], identity
        "set", "get", "__getitem__", "__setitem__", "makeIdentity", "identity",
        # arithmetic and comparison
        "__imul__", "__itruediv__", "__mul__", "__eq__", "__ne__", "equals", "transpose",
        "multiplyRight", "multiplyLeft", "print",
        # determinants, inverse (both forms), LU
        "det3", "det4", "inverse", "luDecompose", "luBackSubstitute",
        # transforms
        "transformPoint", "transformPointColumn", "transformDirection", "transformVec4", "transformLine",
        # building (operator=(rotation) is setRotate) and taking apart
        "setRotate", "setScale", "setTranslate", "composeTransform", "decomposeTransform",
    ],
    "SbRot": [
        "get", "set", "invert", "inverse", "__imul__", "__mul__", "__eq__", "__ne__", "equals",
        "identity", "print", "setAxisAngle", "getAxisAngle", "getMatrix", "setMatrix", "rotateVector",
        "setFromTo", "slerp", "scaleAngle", "quaternion",
    ],
    "SbLine3": ["setPoints", "position", "direction", "closestPoint", "closestPoints", "print",
                "parallelTolerance"],
    "SbPlane3": ["offset", "intersect", "transform", "isInHalfSpace", "distanceTo", "normal",
                 "originDistance", "__eq__", "__ne__", "print"],
}

# The integer vectors: storage and read access only.
INTEGER_CLASSES = ["SbVec3int8", "SbVec3int16", "SbVec3int32", "SbVec4int8", "SbVec4int16", "SbVec4int32"]
INTEGER_OPERATIONS = ["set", "getValue", "__getitem__", "__setitem__", "__eq__", "__ne__"]

# Free functions.
FUNCTIONS = ["divideCheck"]
