#pragma once
// 128-bit intermediates keep products of two money values exact.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;
