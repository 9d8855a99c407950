package com.vostrel.ulvo;

import com.vostrel.host.Device;
import java.nio.charset.StandardCharsets;
import java.util.UUID;

/** The device's identity. Here, each data folder is a device. */
final class uuid {
    private uuid() {}

    static String getUUID() {
        byte[] folder = Device.options().data.toString().getBytes(StandardCharsets.UTF_8);
        return UUID.nameUUIDFromBytes(folder).toString();
    }
}
