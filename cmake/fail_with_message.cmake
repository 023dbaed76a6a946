# SPDX-License-Identifier: MIT
# cmake -DMESSAGE=... -P fail_with_message.cmake: a test that fails with MESSAGE.
message(FATAL_ERROR "${MESSAGE}")
