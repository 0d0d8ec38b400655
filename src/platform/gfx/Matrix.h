#pragma once
// Matrix functions for row vectors (v' = v * M) in left-handed coordinates, with the usual Direct3D
// formulas: the product A * B applies A first.

#include "platform/gfx/D3DTypes.h"

namespace gfx {

Matrix MatrixIdentity();
Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
Matrix MatrixScaling(float x, float y, float z);
Matrix MatrixTranslation(float x, float y, float z);
Matrix MatrixRotationX(float angle);
Matrix MatrixRotationY(float angle);
// Rotation by `angle` radians about the axis through the origin along `axis` (normalised here).
Matrix MatrixRotationAxis(const Vector3& axis, float angle);
Matrix MatrixLookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up);
Matrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
Matrix MatrixOrthoLH(float width, float height, float zNear, float zFar);

// The row vector (v, 1) transformed by m, divided by its w.
Vector3 TransformCoord(const Vector3& v, const Matrix& m);

}  // namespace gfx
